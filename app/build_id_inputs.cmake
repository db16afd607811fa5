# The files the course of a game depends on, for the build id a replay carries: the engine, the
# game, the scenes, the program (its setup and the replay player, not the autoplayer, which only
# presses the pointer) and the build files that set the compile flags. Pictures, sounds and
# fonts are left out: nothing in the game's state depends on them.
function(snaptongue_build_id_inputs root out)
  # At configure time a new or removed file re-runs the configuration, and so the hash.
  set(watch CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(watch "")
  endif()
  file(GLOB_RECURSE files ${watch}
    ${root}/engine/*.cpp ${root}/engine/*.h
    ${root}/game/*.cpp ${root}/game/*.h
    ${root}/content/*.cpp ${root}/content/*.h
    ${root}/app/*.cpp ${root}/app/*.h ${root}/app/*.cmake)
  list(FILTER files EXCLUDE REGEX "^${root}/app/autoplay/")
  foreach(dir . engine game content app)
    list(APPEND files ${root}/${dir}/CMakeLists.txt)
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
