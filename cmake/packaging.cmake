# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.
# Installed: the four programs, sked2dbf (and the WV stand-in) into bin, their manual pages into
# share/man/man1 and the sample data set into share/shortwave-suite. The fixture makers,
# replay, the tests and the benchmarks are tools of this source tree and stay in it.
set(suite_programs propchart dbimport dbselect linkmode sked2dbf)
# The programs start WV by its name, beside their own binaries or on PATH, so the stand-in
# is installed under that name; where the real WV is installed it is left out.
if(SUITE_INSTALL_WV_STANDIN)
  list(APPEND suite_programs WV)
endif()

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

suite_install_programs(${CMAKE_INSTALL_BINDIR} ${suite_programs})
foreach(program ${suite_programs})
  install(FILES ${SUITE_MAN_DIR}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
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
       "for the main program WV starts them from a menu. They need a terminal of at\n"
       "least 80 x 25.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
# The package installs where the build was configured to, which the manual pages name: a
# package for Debian is configured with -DCMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time dependencies (libc, libstdc++, libgcc) are read from the binaries by
# dpkg-shlibdeps, of the dpkg-dev package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
