# Run by `cmake --install` (and so by cpack): writes the manual pages for the prefix
# installed into, compresses them as Debian keeps manual pages (gzip -9n: no name or time
# in the file, so that the same source gives the same package) and installs them into
# section 1 of the manual. man/CMakeLists.txt sets the templates' folder, a folder of the
# build to write the pages in, the pages and the folders as configured.

# The installed place of a folder configured as `folder`.
function(suite_installed_folder variable folder)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

suite_installed_folder(SUITE_DATA_DIR "${suite_data_dir}")
suite_installed_folder(SUITE_PROGRAM_DIR "${suite_program_dir}")
suite_installed_folder(SUITE_DOC_DIR "${suite_doc_dir}")
suite_installed_folder(suite_man1_dir "${suite_man_dir}/man1")

set(suite_compressed_pages)
foreach(program ${suite_pages})
  set(page "${suite_staging}/${program}.1")
  configure_file("${suite_templates}/${program}.1.in" "${page}" @ONLY)
  execute_process(COMMAND gzip -9n -c "${page}" OUTPUT_FILE "${page}.gz"
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND suite_compressed_pages "${page}.gz")
endforeach()
file(INSTALL DESTINATION "${suite_man1_dir}" TYPE FILE FILES ${suite_compressed_pages})
# Nothing of an installation stays in the build, so that one made as root leaves no file
# there that a later installation by a user could not replace.
file(REMOVE_RECURSE "${suite_staging}")
