# wellen started without any display: one line on standard error and exit status 1, never
# Qt's own lines and an abort. Run as: cmake -DWELLEN=... -DARGS="a;b" -P without_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
# In German unless --lang says otherwise: no language kept from the menu, no system's language.
set(ENV{XDG_CONFIG_HOME} "${CMAKE_CURRENT_BINARY_DIR}/without_display_config")
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
if(NOT DEFINED EXPECT)
  set(EXPECT "kein Bildschirm erreichbar")
endif()
execute_process(COMMAND ${WELLEN} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status '${status}', not 1; standard error: ${err}")
endif()
if(NOT err MATCHES "^wellen: ${EXPECT}[^\n]*\n$")
  message(FATAL_ERROR "not the one line: '${err}'")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output: '${out}'")
endif()
