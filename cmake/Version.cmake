# The version record: the version from project(VERSION), the texts from the
# one header app/Version.h.in. The header is configured into the build tree,
# and its texts are read back here so the desktop metadata and the package
# quote them from the same place. Included before app/, whose executable
# includes the header from BRIVANE_GENERATED_DIR.

# The name the desktop knows the program by: its desktop entry, metainfo and
# the windows it opens. Set before the header is configured, which carries it.
set(BRIVANE_APP_ID io.github.brivane.brivane)
# The name of the command, of the Debian package and of their folders.
set(BRIVANE_PACKAGE_NAME brivane)

set(BRIVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/app/Version.h.in ${BRIVANE_GENERATED_DIR}/Version.h @ONLY)

# Reads `inline constexpr char <name>[] = "<text>";` from the header.
function(brivane_version_text name out)
  file(STRINGS ${BRIVANE_GENERATED_DIR}/Version.h line ENCODING UTF-8
       REGEX "constexpr char ${name}\\[\\] = \".*\";")
  if(NOT line MATCHES "= \"([^\"]*)\"")
    message(FATAL_ERROR "app/Version.h.in has no text ${name}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

brivane_version_text(FileDescription BRIVANE_FILE_DESCRIPTION)
brivane_version_text(ProductName BRIVANE_PRODUCT_NAME)
brivane_version_text(Comments BRIVANE_COMMENTS)

# The package's summary, in English.
set(BRIVANE_SUMMARY_EN "Delete unwanted files from a folder")
# The day this version was released, for the metainfo's release entry.
set(BRIVANE_RELEASE_DATE 2026-12-16)
