# The Debian package: `ninja -C build package` writes velmora_VERSION_ARCH.deb into the build
# directory. Library dependencies come from dpkg-shlibdeps; the fonts the windows are drawn in
# are named here, since nothing links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop meter of the system's free resources")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Velmora shows how much of the system's memory and task slots is still free, as three\n"
       "bars, in the tooltip and the menu of its tray icon, and warns with message boxes when\n"
       "the system reading falls to 50, 30 and 10 percent. Its user interface is Japanese.")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
# Debian's policy: the maintainer's name and an address in angle brackets.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
# Packed relocations need a C library of 2.36 or later; dpkg-shlibdeps sees only symbols and
# asks for less.
if(VELMORA_LINKER_PACKS_RELOCS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6 (>= 2.36)")
endif()
# The about window's links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
