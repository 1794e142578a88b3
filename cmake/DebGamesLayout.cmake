# Run by CPack on the staged package, before it is packed: Debian keeps
# games' programs in /usr/games. The programs find their modules and
# pictures relative to their own folder, and /usr/games lies as deep as
# /usr/bin, so nothing else changes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/dobrant")
foreach(program ${staged})
  get_filename_component(bindir "${program}" DIRECTORY)
  get_filename_component(usr "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  foreach(name dobrant dobrant-advisor)
    if(EXISTS "${bindir}/${name}")
      file(RENAME "${bindir}/${name}" "${usr}/games/${name}")
    endif()
  endforeach()
  file(GLOB left "${bindir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endforeach()
