# Writes the desktop entry and the AppStream metadata from their templates, with the generic name and
# the summary taken from the interface language tables (entry 130, "Multimedia Interactive Books" in
# English), so a desktop in one of the program's languages names it as the program does.
#
#   cmake -DLANG_DIR=... -DDESKTOP_IN=... -DDESKTOP_OUT=... -DMETAINFO_IN=... -DMETAINFO_OUT=...
#         -DVERSION=... -DDATE=... -DHOMEPAGE=... -P GenerateDesktopFiles.cmake

cmake_minimum_required(VERSION 3.25)

# LanguageCode -> locale name of the desktop. English is the untranslated default.
set(locales ESP=es GAL=gl CAT=ca EUS=eu POR=pt FRA=fr ITA=it AST=ast DEU=de BRA=pt_BR VAL=ca@valencia)
set(entry 130)

# Entry n of a table is line n + 1. Read line by line by hand: file(STRINGS) would skip empty entries
# and shift the ones after them.
function(table_entry code out)
    file(READ ${LANG_DIR}/${code}.lng text)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    list(LENGTH lines count)
    if(count LESS_EQUAL ${entry})
        message(FATAL_ERROR "${code}.lng has no entry ${entry}")
    endif()
    list(GET lines ${entry} value)
    string(REPLACE "\\;" ";" value "${value}")
    string(STRIP "${value}" value)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

table_entry(ENG english)
set(GENERIC_NAME "${english}")
xml_escape("${english}" SUMMARY)
# Built as texts rather than lists: a ";" inside a table text must not split anything.
set(GENERIC_NAMES "")
set(SUMMARIES "")
foreach(pair IN LISTS locales)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 code)
    list(GET pair 1 locale)
    table_entry(${code} name)
    # A table without the text, or with the English one, adds nothing.
    if(name STREQUAL "" OR name STREQUAL english)
        continue()
    endif()
    if(NOT GENERIC_NAMES STREQUAL "")
        string(APPEND GENERIC_NAMES "\n")
        string(APPEND SUMMARIES "\n")
    endif()
    # In a desktop entry ";" separates list values; GenericName is a single value, escaped all the same.
    string(REPLACE ";" "\\;" desktop_name "${name}")
    string(APPEND GENERIC_NAMES "GenericName[${locale}]=${desktop_name}")
    xml_escape("${name}" xml_name)
    string(APPEND SUMMARIES "  <summary xml:lang=\"${locale}\">${xml_name}</summary>")
endforeach()

configure_file(${DESKTOP_IN} ${DESKTOP_OUT} @ONLY)
configure_file(${METAINFO_IN} ${METAINFO_OUT} @ONLY)
