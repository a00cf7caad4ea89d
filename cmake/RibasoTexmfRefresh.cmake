# Run at install time. TeX finds files in its system trees only through their
# file database (ls-R), so after installing into one of them the database is
# rebuilt. Other prefixes and staged installs (DESTDIR, cpack) are left alone:
# there the user names the tree (TEXMFHOME, TEXINPUTS) or the package's
# scripts do it.
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(kpsewhich_program kpsewhich)
find_program(mktexlsr_program mktexlsr)
if(NOT kpsewhich_program OR NOT mktexlsr_program)
  return()
endif()
execute_process(COMMAND ${kpsewhich_program} -var-value TEXMF OUTPUT_VARIABLE trees OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "[{}!]" "" trees "${trees}")
string(REPLACE "," ";" trees "${trees}")
set(tree "${CMAKE_INSTALL_PREFIX}/share/texmf")
list(FIND trees "${tree}" at)
if(at GREATER -1)
  message(STATUS "Refreshing the TeX file database of ${tree}")
  execute_process(COMMAND ${mktexlsr_program} ${tree} OUTPUT_QUIET ERROR_QUIET)
endif()
