# The sound cues, the discarded-cards window and the About box, linked into the program. Included
# by the shell; the tests include it too when they are configured without the shell.
if(TARGET shellwindows)
    return()
endif()

add_library(shellwindows STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CuePlayer.h
    ${CMAKE_CURRENT_LIST_DIR}/WavInfo.h ${CMAKE_CURRENT_LIST_DIR}/WavInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtCuePlayer.h ${CMAKE_CURRENT_LIST_DIR}/QtCuePlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModalToolWindow.h ${CMAKE_CURRENT_LIST_DIR}/ModalToolWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutSettings.h
    ${CMAKE_CURRENT_LIST_DIR}/SbrosWin.h ${CMAKE_CURRENT_LIST_DIR}/SbrosWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutWin.h ${CMAKE_CURRENT_LIST_DIR}/AboutWin.cpp
    ${PROJECT_SOURCE_DIR}/resources/forms/SbrosFrm.ui
    ${PROJECT_SOURCE_DIR}/resources/forms/AboutFrm.ui
)
set_target_properties(shellwindows PROPERTIES
    AUTOMOC ON
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources/forms
)
target_include_directories(shellwindows PUBLIC
    ${CMAKE_CURRENT_LIST_DIR}
    # The generated form headers, for tests that look at the controls by their names.
    ${CMAKE_CURRENT_BINARY_DIR}/shellwindows_autogen/include
)
target_link_libraries(shellwindows PUBLIC engine Qt6::Widgets Qt6::Multimedia)
