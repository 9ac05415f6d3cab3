# `cpack -G DEB` in the build folder makes a Debian package of what the build made, without building anything.

set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

file(STRINGS config/default.toml mail_line REGEX "^support_mail = " LIMIT_COUNT 1)
string(REGEX REPLACE "^support_mail = \"(.*)\"" "\\1" mail "${mail_line}")
file(STRINGS content/texts/ENG.txt summary_line REGEX "^APP_SUMMARY = " LIMIT_COUNT 1)
string(REPLACE "APP_SUMMARY = " "" summary "${summary_line}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brakko)
set(CPACK_PACKAGE_CONTACT "Brakko <${mail}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_PACKAGE_DESCRIPTION
    "Step towards the bag or punch it: two buttons, and one wrong press ends the play. With the free edition and the \
game server.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_BRAKKO_PROGRAMS ${PROJECT_BINARY_DIR}/brakko ${PROJECT_BINARY_DIR}/brakko-free ${PROJECT_BINARY_DIR}/brakko-server)
# What the game opens while it runs, which no link names: libcurl, through which it speaks to its server, and the fonts
# of its texts. Without libnotify no reminder shows and without xdg-open no link opens, and the game plays on.
set(CPACK_BRAKKO_OPENED "libcurl4, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify4, xdg-utils")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageDepends.cmake)
include(CPack)
