; The Windows installer: the program in Program Files, a Start-menu entry and (unless unticked,
; or /NODESKTOP given with /S) a desktop shortcut with its icon, an uninstaller registered with
; Windows; its last page offers to start the program. /S installs (and the uninstaller removes)
; silently. It speaks Czech on a Czech Windows, Slovak on a Slovak one and English on any other.
; While the program runs or is starting, neither changes a thing: interactive, they ask to close
; it and try again; silent, they end with status 2.
; makensis gets TITLE, PUBLISHER, VERSION, PROGRAM, ICON, OUTFILE, RUNNING_MUTEX (the named
; mutex the running program holds) and WORDS (the texts in each language) from the build.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zakon2"
!define EXE "zakon2.exe"
!define SYNCHRONIZE 0x00100000
!define TH32CS_SNAPPROCESS 2
!define PROCESSENTRY32W_SIZE 568     ; 64-bit: the file name, 260 UTF-16 units, at byte 44
!define MOVEFILE_REPLACE_EXISTING 1
!define MOVEFILE_WRITE_THROUGH 8

; The title in running text, where a line may break: a non-breaking space keeps "2." with its
; word. The files, the registration and the window captions keep the title as it is.
!searchreplace TITLE_IN_TEXT "${TITLE}" "2. " "2.${U+00A0}"
Name "${TITLE_IN_TEXT}"
Caption "$(InstallerCaption)"
UninstallCaption "$(UninstallerCaption)"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\zakon2"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${TITLE} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
; The program speaks the installer's language: started from here or its shortcuts, it is asked
; for it (--lang).
!define MUI_FINISHPAGE_RUN_PARAMETERS "--lang=$(ProgramLanguage)"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunProgram)"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English, then each language of res/words/installer, with the installer's texts in each: the
; build makes WORDS from the catalogues.
!include "${WORDS}"

; Sets $0 to 1 while the program runs (it holds its mutex) or is starting (its process exists
; before it takes the mutex, and its file is already in use), else to 0. Any copy counts, as
; any copy holds the one mutex.
!macro ProgramRuns
  StrCpy $0 0
  System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p.r1'
  ${If} $1 P<> 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${Else}
    System::Call 'kernel32::CreateToolhelp32Snapshot(i ${TH32CS_SNAPPROCESS}, i 0) p.r1'
    ${If} $1 P<> -1
      System::Alloc ${PROCESSENTRY32W_SIZE}
      Pop $2
      System::Call '*$2(i ${PROCESSENTRY32W_SIZE})'
      System::Call 'kernel32::Process32FirstW(p r1, p r2) i.r3'
      ${DoWhile} $3 <> 0
        System::Call '*$2(&i44, &w260 .r4)'
        ${If} $4 == "${EXE}"   ; compared without regard to case, as Windows names files
          StrCpy $0 1
          ${Break}
        ${EndIf}
        System::Call 'kernel32::Process32NextW(p r1, p r2) i.r3'
      ${Loop}
      System::Free $2
      System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
  ${EndIf}
!macroend

; The program is in the way: silent, ends at once with status 2; else asks to close it (Cancel
; ends with status 1) and returns for another try.
!macro ProgramInTheWay
  ${If} ${Silent}
    SetErrorLevel 2
    Quit
  ${EndIf}
  ${If} ${Cmd} `MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(ProgramRuns)" IDCANCEL`
    SetErrorLevel 1
    Quit
  ${EndIf}
!macroend

; Waits until the program neither runs nor is starting. Used before anything is changed, and
; again right before the files, in case the program was started while the pages were shown.
!macro WaitUntilProgramEnds
  ${Do}
    !insertmacro ProgramRuns
    ${IfThen} $0 = 0 ${|} ${Break} ${|}
    !insertmacro ProgramInTheWay
  ${Loop}
!macroend

Section "$(ProgramSection)" SecProgram
  SectionIn RO
  SetShellVarContext all
  ; The program's file is put in place whole, in one step that Windows refuses while the file is
  ; in use: a program started after the last look gets either the old file or the new one, and
  ; one that already holds its file keeps it, and the installer changes nothing.
  ${Do}
    !insertmacro WaitUntilProgramEnds
    SetOutPath "$INSTDIR"
    File "/oname=${EXE}.new" "${PROGRAM}"
    System::Call 'kernel32::MoveFileExW(w "$INSTDIR\${EXE}.new", w "$INSTDIR\${EXE}", i ${MOVEFILE_REPLACE_EXISTING}|${MOVEFILE_WRITE_THROUGH}) i.r0'
    ${IfThen} $0 <> 0 ${|} ${Break} ${|}
    Delete "$INSTDIR\${EXE}.new"
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"   ; the folder made for this install, which holds nothing else
    !insertmacro ProgramInTheWay
  ${Loop}
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${EXE}" "--lang=$(ProgramLanguage)" "$INSTDIR\${EXE}" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; Run in place (_?=, unquoted and last): without it the uninstaller hands over to a copy of
  ; itself and ends at once with status 0, whatever the copy then does.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(DesktopSection)" SecDesktop
  SetShellVarContext all
  CreateShortcut "$DESKTOP\${TITLE}.lnk" "$INSTDIR\${EXE}" "--lang=$(ProgramLanguage)" "$INSTDIR\${EXE}" 0
SectionEnd

Function .onInit
  !insertmacro WaitUntilProgramEnds
  ; /NODESKTOP: no desktop shortcut (with /S, where there is no page to untick it on).
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/NODESKTOP" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecDesktop} 0
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro WaitUntilProgramEnds
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  ; The program's file goes first, and Windows refuses while it is in use: a program that
  ; started after the last look keeps all of its files.
  ${Do}
    !insertmacro WaitUntilProgramEnds
    ClearErrors
    Delete "$INSTDIR\${EXE}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    !insertmacro ProgramInTheWay
  ${Loop}
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  Delete "$DESKTOP\${TITLE}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Run in place (_?=), this uninstaller holds its own file open: that file and the folder go
  ; when Windows next starts.
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  SetOutPath "$TEMP"
  RMDir /REBOOTOK "$INSTDIR"
SectionEnd
