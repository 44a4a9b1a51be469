# Writes the catalogs (PO files) into a source as raw strings, so that every program carries
# them: cmake -DOUT=file.inc -DCATALOGS="a.po;b.po" -P embed_catalogs.cmake
set(text "// Made from data/po/*.po when the program is built.\n")
string(APPEND text "constexpr std::string_view kPoCatalogs[] = {\n")
foreach(po IN LISTS CATALOGS)
  file(READ ${po} content)
  if(content MATCHES "\\)wellenpo\"")
    message(FATAL_ERROR "${po} holds the string that ends the raw string")
  endif()
  string(APPEND text "    R\"wellenpo(${content})wellenpo\",\n")
endforeach()
string(APPEND text "};\n")
# Written only when it changed, so that a build after an unchanged configure compiles nothing.
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
