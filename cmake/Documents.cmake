# The documents installed with the program: the manual page in English and
# French, and in the package's documentation folder the machine-readable
# copyright file and the changelog. Pages and changelog are compressed as
# Debian wants them: gzip at its best ratio, with no name or time stamp, so
# that two builds give the same bytes.

include(GNUInstallDirs)

# Who answers for the package; a distributor sets their own with
# -DBRIVANE_MAINTAINER="Name <address>".
set(BRIVANE_MAINTAINER "The Brivane developers <brivane@example.org>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

# The license of LICENSE, by its SPDX name; the text itself is LICENSE's.
set(BRIVANE_LICENSE MIT)

set(BRIVANE_DOCUMENTS_DIR ${PROJECT_BINARY_DIR}/packaging/documents)
set(BRIVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${BRIVANE_PACKAGE_NAME})

find_program(GZIP gzip REQUIRED)

# Configures <template> into <name> under the documents folder and compresses
# it into <name>.gz, left in the variable <out>.
function(brivane_compressed_document template name out)
  set(plain ${BRIVANE_DOCUMENTS_DIR}/${name})
  configure_file(${template} ${plain} @ONLY)
  execute_process(COMMAND ${GZIP} -9 -n -c ${plain} OUTPUT_FILE ${plain}.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${plain}")
  endif()
  set(${out} ${plain}.gz PARENT_SCOPE)
endfunction()

# A date "YYYY-MM-DD" as a changelog writes it: "Wed, 16 Dec 2026 00:00:00 +0000".
function(brivane_changelog_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "'${iso}' is not a date of the form YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1} + 0")
  math(EXPR month "${CMAKE_MATCH_2} + 0")
  math(EXPR day "${CMAKE_MATCH_3} + 0")
  # Sakamoto's day of the week, 0 for Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The copyright file: the holders and the license text read from LICENSE, the
# text indented by one space and its empty lines written "." (copyright
# format 1.0).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE names no holder in a line \"Copyright (c) ...\"")
endif()
set(BRIVANE_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license_text)
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n" "\n " BRIVANE_LICENSE_TEXT " ${license_text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${BRIVANE_DOCUMENTS_DIR}/copyright @ONLY)

brivane_changelog_date(${BRIVANE_RELEASE_DATE} BRIVANE_CHANGELOG_DATE)
brivane_compressed_document(${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog changelog)
brivane_compressed_document(${PROJECT_SOURCE_DIR}/man/brivane.1.in brivane.1 page_en)
brivane_compressed_document(${PROJECT_SOURCE_DIR}/man/fr/brivane.1.in fr/brivane.1 page_fr)

install(FILES ${BRIVANE_DOCUMENTS_DIR}/copyright ${changelog} DESTINATION ${BRIVANE_DOC_DIR})
install(FILES ${page_en} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${page_fr} DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
