# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.
# On PATH (bin) go only the suite's one command, shortwave-suite, and sked2dbf; the WV
# stand-in and the four programs it starts go into libexec/shortwave-suite, off PATH, so
# that their short names never meet another package's commands: they start each other
# beside their own binaries. shortwave-suite is a link to the stand-in there. Where the
# real WV is installed, the stand-in (with shortwave-suite and their pages) is left out and
# the four programs go into bin, where the real WV starts them from PATH. Their manual
# pages go into share/man/man1, the sample data set into share/shortwave-suite, the
# copyright file, changelog and README into share/doc/shortwave-suite. The fixture makers,
# replay, the tests and the benchmarks are tools of this source tree and stay in it.
set(suite_terminal_programs propchart dbimport dbselect linkmode)

# Installs the programs into `destination`. A stripped installation (`cmake --install
# --strip`, and the package) also loses the compiler's notes (.comment, .note), as dh_strip
# strips a Debian package's programs.
function(suite_install_programs destination)
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${destination})
  foreach(program ${ARGN})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        set(installed [[${destination}/${program}]])
        if(NOT IS_ABSOLUTE \${installed})
          set(installed \${CMAKE_INSTALL_PREFIX}/\${installed})
        endif()
        execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment
                                --remove-section=.note \$ENV{DESTDIR}\${installed}
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endfunction()

if(SUITE_INSTALL_WV_STANDIN)
  suite_install_programs(${SUITE_INSTALL_PROGRAM_DIR} ${suite_terminal_programs} WV)
  suite_install_programs(${CMAKE_INSTALL_BINDIR} sked2dbf)
  set(suite_command_link ${PROJECT_BINARY_DIR}/command/shortwave-suite)
  file(RELATIVE_PATH suite_command_target ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBEXECDIR}/${PROJECT_NAME}/WV)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/command)
  file(CREATE_LINK ${suite_command_target} ${suite_command_link} SYMBOLIC)
  install(FILES ${suite_command_link} DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  suite_install_programs(${CMAKE_INSTALL_BINDIR} ${suite_terminal_programs} sked2dbf)
endif()
if(SUITE_SAMPLE_FILES)
  install(FILES ${SUITE_SAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
endif()

# The documents a Debian package carries in share/doc/shortwave-suite: the copyright file
# (machine-readable, naming the licence), the changelog compressed as Debian keeps it
# (gzip -9n: no name or time in the file) and the README.
set(suite_changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${suite_changelog_gz}
                   COMMAND gzip -9n -c ${suite_changelog} > ${suite_changelog_gz}
                   DEPENDS ${suite_changelog}
                   VERBATIM)
add_custom_target(changelog ALL DEPENDS ${suite_changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${suite_changelog_gz}
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Shortwave listener's suite")
set(CPACK_PACKAGE_CONTACT "Shortwave suite maintainers <maintainers@shortwave-suite.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Terminal programs for a shortwave listener's station")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Four full-screen programs for the record files of a shortwave listener's\n"
       "station: propchart shows the receiver's last status and charts the maximum\n"
       "usable frequency of a path over the day, dbimport rebuilds the broadcast\n"
       "database from a dBASE III update file, dbselect swaps and creates data sets,\n"
       "and linkmode edits the terminal-link settings of every data set. A stand-in\n"
       "for the main program WV starts them from a menu: the command shortwave-suite.\n"
       "They need a terminal of at least 80 x 25.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
# A Debian package installs into /usr, whatever prefix the build was configured with; the
# manual pages get the folders of the installation when they are installed (man/).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time dependencies (libc, libstdc++, libgcc) are read from the binaries by
# dpkg-shlibdeps, of the dpkg-dev package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
