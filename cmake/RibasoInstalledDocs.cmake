# The manual pages and the Debian changelog, compressed as Debian installs
# them: gzip -9n keeps no name and no time stamp, so builds are reproducible.
find_program(RIBASO_GZIP gzip REQUIRED)

set(ribaso_compressed_dir ${PROJECT_BINARY_DIR}/compressed)
set(ribaso_compressed)

# Compresses `source` at build time and installs it as `destination`/`name`.gz.
function(ribaso_install_gzipped source destination name)
  set(out ${ribaso_compressed_dir}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ribaso_compressed_dir}
    COMMAND sh -c "'${RIBASO_GZIP}' -9nc '${source}' > '${out}'"
    DEPENDS ${source} VERBATIM)
  install(FILES ${out} DESTINATION ${destination})
  set(ribaso_compressed ${ribaso_compressed} ${out} PARENT_SCOPE)
endfunction()

ribaso_install_gzipped(${PROJECT_SOURCE_DIR}/docs/man/ribaso.1 share/man/man1 ribaso.1)
if(TARGET ribasoUI)
  ribaso_install_gzipped(${PROJECT_SOURCE_DIR}/docs/man/ribasoUI.1 share/man/man1 ribasoUI.1)
endif()
ribaso_install_gzipped(${PROJECT_SOURCE_DIR}/cmake/deb/changelog share/doc/ribaso changelog)
add_custom_target(ribaso_compressed_docs ALL DEPENDS ${ribaso_compressed})

# The licence of everything installed, in Debian's machine-readable form.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/deb/copyright DESTINATION share/doc/ribaso)
