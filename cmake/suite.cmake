# How the folders of the tree become targets.

# The layering is a fact of the build: each folder's headers are found only by the targets
# that link the folder's target. The build gives every folder a directory of its own that
# holds nothing but a link to the folder, and the folder's target exposes that directory,
# so "common/x.hpp" resolves for whatever links common, and for nothing else: platform/
# cannot include common/, and no program can include another.
function(suite_folder_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/folder_headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Only the headers directly in the folder, not those of its subfolders: each is linked one
# by one, so that "platform/x.hpp" resolves for whatever links the target and
# "platform/terminal/y.hpp" does not.
function(suite_folder_top_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/folder_headers/${folder}_top)
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
       ${PROJECT_SOURCE_DIR}/${folder}/*.hpp)
  foreach(header ${headers})
    if(NOT EXISTS ${root}/${folder}/${header})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header}
           SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The headers of a subfolder ("platform/terminal") for whatever links `target`, in a
# directory of their own.
function(suite_subfolder_headers target scope folder)
  string(REPLACE "/" "_" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/folder_headers/${name})
  get_filename_component(parent ${folder} DIRECTORY)
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# A program of the suite in the folder of its name: main.cpp is the entry, every other
# .cpp a part in NAME_lib, and the x_test.cpp beside each x.cpp go into NAME_tests.
# A program that never uses the terminal (a command-line program) says NO_TERMINAL.
#   suite_program(NAME [NO_TERMINAL] [BINARY FILE_NAME] [TEST_LIBRARIES TARGET...])
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_TERMINAL" "BINARY" "TEST_LIBRARIES")
  set(binary ${name})
  if(arg_BINARY)
    set(binary ${arg_BINARY})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)

  add_library(${name}_lib STATIC ${sources})
  suite_folder_headers(${name}_lib ${name})
  target_link_libraries(${name}_lib PUBLIC common platform)

  add_executable(${binary} main.cpp)
  target_link_libraries(${binary} PRIVATE ${name}_lib)
  if(NOT arg_NO_TERMINAL)
    target_link_libraries(${binary} PRIVATE platform_terminal)
  endif()

  if(BUILD_TESTING)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name}_lib ${arg_TEST_LIBRARIES} platform_virtual
                                                testing GTest::gtest_main)
    gtest_discover_tests(${name}_tests)
  endif()
endfunction()
