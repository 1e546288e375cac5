# Run at build time (cmake -P) over the sources of the layer folders: refuses an include
# that reaches out of its folder by "..". The layers see each other only through their
# include roots, which keep includes against the direction from compiling; a relative
# path would walk round them, so it fails the build here, with its file and line.
#   -DSOURCES_FILE=<a file naming one source a line>  -DSTAMP=<file made when all is well>
file(STRINGS "${SOURCES_FILE}" sources)
set(bad "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*[\">]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[\"<]([^\">]*)[\">]" quoted "${line}")
    set(path "${CMAKE_MATCH_1}")
    if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)")
      # The line's number: the line breaks before its first occurrence, plus one.
      file(READ "${source}" text)
      string(FIND "${text}" "${line}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks number)
      math(EXPR number "${number} + 1")
      string(APPEND bad "${source}:${number}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "An include of a layer reaches out of its folder by \"..\"; include "
    "through the layer roots instead (\"platform/base/...\", \"documents/...\"):\n${bad}")
endif()
file(TOUCH "${STAMP}")
