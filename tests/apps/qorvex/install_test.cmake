# Installs the build into a fresh PREFIX and checks the files a user's system
# looks for, then runs the installed command.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/qorvex share/man/man1/qorvex.1 share/bash-completion/completions/qorvex
             share/zsh/site-functions/_qorvex)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/qorvex --version OUTPUT_VARIABLE version RESULT_VARIABLE ran)
file(STRINGS ${PREFIX}/share/man/man1/qorvex.1 title REGEX "^\\.TH ")
string(STRIP "${version}" version)
if(NOT ran EQUAL 0 OR NOT title MATCHES "\"${version}\"")
  message(FATAL_ERROR "the installed qorvex says '${version}', its manual page '${title}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
