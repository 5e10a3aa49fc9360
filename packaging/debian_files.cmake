# Run by CPack once the components are installed into their staging folders
# (one per package, named after the component), before the packages are made:
# adds what Debian asks of a package beyond the installed files.
#  - /usr/share/doc/PACKAGE/copyright and changelog.gz (a native package's);
#  - manual pages compressed with gzip -9n (no name, no time stamp);
#  - the zsh completion in vendor-completions, the folder Debian's zsh reads
#    for packages (site-functions is the local administrator's).
function(gzip_in_place file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed: ${failed}")
  endif()
endfunction()

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component}/usr)

  set(doc ${root}/share/doc/${package})
  file(COPY ${CPACK_QORVEX_COPYRIGHT} DESTINATION ${doc}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(COPY ${CPACK_QORVEX_CHANGELOG} DESTINATION ${doc}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  gzip_in_place(${doc}/changelog)

  file(GLOB pages ${root}/share/man/man*/*.[1-9])
  foreach(page IN LISTS pages)
    gzip_in_place(${page})
  endforeach()

  set(zsh ${root}/share/zsh)
  if(EXISTS ${zsh}/site-functions)
    file(RENAME ${zsh}/site-functions ${zsh}/vendor-completions)
  endif()
endforeach()
