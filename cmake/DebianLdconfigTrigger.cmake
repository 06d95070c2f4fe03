# Run by cpack once the packages are built (CPACK_POST_BUILD_SCRIPTS, cmake/Packaging.cmake).
# CPack gives every package with a library under /usr/lib a postinst and a postrm that only
# call ldconfig, and offers no switch against it. A Debian library package leaves that to
# dpkg's ldconfig trigger (its control file "triggers") and has no such scripts, so a package
# that activates the trigger is built again here without them, after a check that they do
# nothing else.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --info ${deb} triggers
    OUTPUT_VARIABLE triggers RESULT_VARIABLE no_triggers ERROR_QUIET)
  if(no_triggers OR NOT triggers MATCHES "activate-noawait ldconfig")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  foreach(script IN ITEMS postinst postrm)
    if(NOT EXISTS ${tree}/DEBIAN/${script})
      continue()
    endif()
    file(STRINGS ${tree}/DEBIAN/${script} lines)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|[\t ]*ldconfig|fi)?$")
        message(FATAL_ERROR "${deb}: the ${script} CPack wrote does more than call ldconfig: '${line}'")
      endif()
    endforeach()
    file(REMOVE ${tree}/DEBIAN/${script})
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
