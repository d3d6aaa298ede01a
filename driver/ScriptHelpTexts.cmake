# Writes OUTPUT, a C++ header with talvei-script's help in every language whose catalogue in
# FOLDER (talvei_<code>.ts) translates it, so that the driver speaks them without reading a
# catalogue or linking Qt. Run by the build: cmake -D FOLDER=... -D OUTPUT=... -P this file.
file(GLOB catalogues ${FOLDER}/talvei_*.ts)
set(rows "")
foreach(catalogue IN LISTS catalogues)
    string(REGEX REPLACE ".*/talvei_(.+)\\.ts$" "\\1" code "${catalogue}")
    file(READ "${catalogue}" text)
    string(FIND "${text}" "<name>ScriptHelp</name>" at)
    if(at LESS 0)
        continue()
    endif()
    string(SUBSTRING "${text}" ${at} -1 text)
    if(NOT text MATCHES "<translation>([^<]+)</translation>")
        continue()
    endif()
    set(help "${CMAKE_MATCH_1}")
    foreach(entity "lt;<" "gt;>" "quot;\"" "apos;'" "amp;&")
        string(SUBSTRING "${entity}" 0 1 first)
        string(FIND "${entity}" ";" semicolon)
        string(SUBSTRING "${entity}" 0 ${semicolon} name)
        math(EXPR after "${semicolon} + 1")
        string(SUBSTRING "${entity}" ${after} -1 character)
        string(REPLACE "&${name};" "${character}" help "${help}")
    endforeach()
    string(APPEND rows "    { \"${code}\", R\"help(${help})help\" },\n")
endforeach()
set(header "// Made by the build from the catalogues (driver/ScriptHelpTexts.cmake): do not edit.
#pragma once

struct TScriptHelpText
{
    const char* language;
    const char* text;
};

inline constexpr TScriptHelpText kScriptHelpTexts[] = {
${rows}    { \"\", nullptr },
};
")
file(WRITE "${OUTPUT}.new" "${header}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
