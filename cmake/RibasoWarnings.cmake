# One place for the warning policy: every target of the project calls this.
# Warnings become errors only where we ask for it (our make targets and CI):
# an optimiser's false positive must never break a user's or packager's build.
option(RIBASO_WERROR "Treat compiler warnings as errors" OFF)

function(ribaso_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wformat=2)
  if(RIBASO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
