# wellen started without any display: one line on standard error and exit status 1, never
# Qt's own lines and an abort. Run as: cmake -DWELLEN=... -DARGS="a;b" -P without_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${WELLEN} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status '${status}', not 1; standard error: ${err}")
endif()
if(NOT err MATCHES "^wellen: kein Bildschirm erreichbar[^\n]*\n$")
  message(FATAL_ERROR "not the one line: '${err}'")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output: '${out}'")
endif()
