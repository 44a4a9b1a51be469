# Renders the glyphs afresh from the font and compares them with the committed ones.
execute_process(COMMAND ${MAKE_GLYPHS} ${FONT} ${FRESH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_glyphs failed: ${result}")
endif()
file(READ ${COMMITTED} committed)
file(READ ${FRESH} fresh)
# The versions it was made with are recorded, not compared: the glyphs are what must agree.
string(REGEX REPLACE "// Made with [^\n]*\n" "" committed "${committed}")
string(REGEX REPLACE "// Made with [^\n]*\n" "" fresh "${fresh}")
if(NOT committed STREQUAL fresh)
  message(FATAL_ERROR "${COMMITTED} differs from what ${FONT} renders now; "
                      "rebuild it with: cmake --build build --target glyphs")
endif()
