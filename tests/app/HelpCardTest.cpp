// The help card names the keys of the platform it runs on, and is as tall as its lines.
#include <string>

#include "platform/text/Text.h"
#include "tests/app/ProgramFixture.h"

namespace {

// A desktop's window closes on Alt+F4; a page's has no Alt+F4 (it closes the browser) and, where
// the page can go full screen, F, or neither. Each line more makes the card a line taller, and
// it stays within the window.
TEST(HelpCard, NamesTheKeysOfItsPlatform)
{
    struct Host {
        const char* name;
        bool altF4Closes;
        bool fKeyFullScreen;
        const char* closing;
        int extraLines;
    };
    const Host hosts[] = {{"desktop", true, false, ". Alt+F4, ×: ukončí program. ", 0},
                          {"page", false, true, ". ×: ukončí program. ", 1},
                          {"page without full screen", false, false, ". ×: ukončí program. ", 0}};
    int desktopHeight = 0;
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.name);
        OffscreenBackend backend;
        backend.SetScreenSize(800, 600);
        backend.SetHostKeys(host.altF4Closes, host.fKeyFullScreen);
        StartProgram(backend, std::nullopt, std::nullopt, false);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        backend.KeyPress(frmMain->Handle(), TKey::F1);
        Application->ProcessMessages();
        const TAccessible* card = backend.Node(frmMain->Handle(), "pnlNapoveda");
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->valueText.find(host.closing), std::string::npos) << card->valueText;
        EXPECT_EQ(card->valueText.find("Alt+F4") != std::string::npos, host.altF4Closes) << card->valueText;
        EXPECT_EQ(card->valueText.find(". F: přepne na celou obrazovku a zpět. ") != std::string::npos,
                  host.fKeyFullScreen)
            << card->valueText;
        const THelpCard* shown = frmMain->pnlNapoveda;
        if (host.altF4Closes) desktopHeight = shown->Height();
        EXPECT_EQ(shown->Height(), desktopHeight + host.extraLines * TextHeight(shown->Font()));
        EXPECT_LE(shown->BoundsRect().Bottom, frmMain->ClientHeight());
        Application->DestroyForms();
    }
}

}  // namespace
