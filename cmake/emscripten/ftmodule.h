/* The FreeType modules the page's build links: the program renders TrueType fonts with their
   own hinting and anti-aliasing, and nothing else. Every other module would only make the page
   larger and slower to start. tools/web-libraries.sh builds FreeType with this list. */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
