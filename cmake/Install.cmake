# Installation: the executable and its two help files together in
# <prefix>/lib/brivane, a relative link <prefix>/bin/brivane to it, and the
# desktop entry, metainfo, icons and bash completion. The program finds its help files beside
# its executable's real path, so the link and any prefix work alike.

include(GNUInstallDirs)

# The program's own folder; not CMAKE_INSTALL_LIBDIR, which holds libraries and
# becomes lib/<multiarch> under /usr.
set(BRIVANE_PROGRAM_DIR lib/brivane)

install(TARGETS Brivane RUNTIME DESTINATION ${BRIVANE_PROGRAM_DIR})
get_target_property(help_files brivane_help BRIVANE_HELP_FILES)
install(FILES ${help_files} DESTINATION ${BRIVANE_PROGRAM_DIR})

# The link is made once in the build tree and installed as a link; being
# relative, it holds under any prefix and inside a package.
set(BRIVANE_LINK_DIR ${PROJECT_BINARY_DIR}/packaging/bin)
file(MAKE_DIRECTORY ${BRIVANE_LINK_DIR})
file(CREATE_LINK ../${BRIVANE_PROGRAM_DIR}/Brivane ${BRIVANE_LINK_DIR}/brivane SYMBOLIC)
install(FILES ${BRIVANE_LINK_DIR}/brivane DESTINATION ${CMAKE_INSTALL_BINDIR})

set(BRIVANE_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${BRIVANE_APP_ID}.desktop)
set(BRIVANE_METAINFO_FILE ${PROJECT_BINARY_DIR}/packaging/${BRIVANE_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/brivane.desktop.in ${BRIVANE_DESKTOP_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/brivane.metainfo.xml.in ${BRIVANE_METAINFO_FILE} @ONLY)
install(FILES ${BRIVANE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRIVANE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/brivane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/brivane-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME brivane.png)
# The shell completes the command-line forms' options and folders.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion/brivane
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
