# The Debian package (cpack -G DEB in the build folder): the program's folder in /opt/certavo,
# a menu entry with its icon and the command `certavo` on the PATH. Installed there the folder is
# not the user's to write, so the program keeps its data in the user's data folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME certavo)
set(CPACK_PACKAGE_VENDOR "Certavo")
set(CPACK_PACKAGE_CONTACT "Certavo <certavo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Certificate de absolvire ZEZ si de calificare profesionala Nivel I pe formularele tipizate")
set(CPACK_PACKAGE_DESCRIPTION "Programul pastreaza datele elevilor (introduse de mana sau preluate dintr-un \
registru de calcul) si tipareste certificatele pe hartia tipizata, cu calibrarea imprimantei.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/certavo)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links (Qt, the Firebird client, FreeXL, libgsf, libzip) come from
# dpkg-shlibdeps; what it loads at run time is named here: Qt's Firebird driver and windowing
# plugins, the embedded engine, and the fonts the certificates print with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, qt6-qpa-plugins, firebird3.0-server-core, fonts-liberation")
# The system files (menu entry, icon, command) are a component of their own that only the
# package installs.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified sistem)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/certavo.desktop DESTINATION /usr/share/applications
        COMPONENT sistem EXCLUDE_FROM_ALL)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}/usr/bin\")
file(CREATE_LINK ${CPACK_PACKAGING_INSTALL_PREFIX}/certavo \"\$ENV{DESTDIR}/usr/bin/certavo\" SYMBOLIC)"
        COMPONENT sistem EXCLUDE_FROM_ALL)

include(CPack)
