# A test that holds every #include of src/ and tests/ to the library graph: a file of folder X
# may include the headers of X and of the libraries that eb_X links, directly or through
# another, and nothing else. So an include that runs back up the layers fails the tests, even
# where the header alone would compile and link. The rules are the link graph itself, read here
# once every library is defined, and written for the check script to read.

# The folders whose libraries `target` links, itself included, directly or through another.
function(eb_reachable_folders target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(folders "")
  foreach(library IN LISTS seen)
    if(library MATCHES "^eb_(.+)$")
      if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${CMAKE_MATCH_1})
        list(APPEND folders ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

set(eb_layer_rules "${PROJECT_BINARY_DIR}/layer_rules.cmake")
set(rules "# Written by cmake/layering.cmake from the library graph.\n")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
    continue()
  elseif(TARGET eb_${folder})
    eb_reachable_folders(eb_${folder} allowed)
    string(APPEND rules "set(LAYER_${folder} \"${allowed}\")\n")
  else()
    string(APPEND rules "set(UNBUILT_${folder} TRUE)\n")  # left out of this build (the desktop)
  endif()
endforeach()
# Test helpers serve every test program; what a program may use of them is held by its links.
eb_reachable_folders(eb_app allowed)
string(APPEND rules "set(LAYER_support \"${allowed}\")\n")
# The exerciser's tests may use the exerciser and everything it links.
if(TARGET eb_exerciser_front_end)
  eb_reachable_folders(eb_exerciser_front_end allowed)
  string(APPEND rules "set(LAYER_exerciser \"exerciser;${allowed}\")\n")
endif()
file(WRITE ${eb_layer_rules} "${rules}")

add_test(NAME layering COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DRULES=${eb_layer_rules} -P
                               ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
