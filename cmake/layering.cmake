# A test that holds every #include of the project's C++ folders to the library graph: a file may
# include the headers of the libraries its place in the tree builds into, and of those they link,
# directly or through another, and nothing else. So an include that runs back up the layers fails
# the tests, even where the header alone would compile and link. The rules are the link graph
# itself, read here once every target is defined, and written for the check script to read.

# eb_include_prefix(TARGET PREFIX): the headers of library TARGET are included as "PREFIX...".
# The longest prefix that an include begins with names the library it reaches for.
set(eb_library_prefixes "")
function(eb_include_prefix target prefix)
  if(TARGET ${target})
    set(eb_library_prefixes ${eb_library_prefixes} "${target}=${prefix}" PARENT_SCOPE)
  endif()
endfunction()

# eb_reach(OUT TARGET...): the targets named and every library they link, directly or through another.
function(eb_reach out)
  set(pending ${ARGN})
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
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# eb_place(PLACE TARGET...): the files under PLACE (a folder or one file of the tree) build into
# the targets named, which may be absent from this build (the place is then left unchecked).
set(eb_places "")
set(eb_place_rules "")
function(eb_place place)
  set(pending "")
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      list(APPEND pending ${target})
    endif()
  endforeach()
  if(NOT pending)
    set(eb_places ${eb_places} "${place}" PARENT_SCOPE)
    string(APPEND eb_place_rules "set(\"EB_UNBUILT_${place}\" TRUE)\n")
    set(eb_place_rules "${eb_place_rules}" PARENT_SCOPE)
    return()
  endif()
  eb_reach(seen ${pending})
  set(eb_places ${eb_places} "${place}" PARENT_SCOPE)
  string(APPEND eb_place_rules "set(\"EB_REACHES_${place}\" \"${seen}\")\n")
  set(eb_place_rules "${eb_place_rules}" PARENT_SCOPE)
endfunction()

# A folder's testing library (src/X/testing, eb_X_testing) is a library of its own: what tests
# and tools drive X with.
file(GLOB src_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*)
foreach(folder IN LISTS src_folders)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
    eb_include_prefix(eb_${folder} "${folder}/")
    eb_place(src/${folder} eb_${folder})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}/testing)
      eb_include_prefix(eb_${folder}_testing "${folder}/testing/")
      eb_place(src/${folder}/testing eb_${folder}_testing)
    endif()
  endif()
endforeach()
eb_include_prefix(eb_testing "testing/")
eb_include_prefix(eb_exerciser "exerciser/")
eb_include_prefix(eb_exerciser_front_end "exerciser/front_end/")

# Each folder of tests/ is one test program (and one that runs under each locale).
file(GLOB test_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/*)
foreach(folder IN LISTS test_folders)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/${folder})
    eb_place(tests/${folder} ${folder}_tests ${folder}_locale_tests)
  endif()
endforeach()
eb_place(testing eb_testing)
eb_place(exerciser eb_exerciser)
eb_place(exerciser/front_end eb_exerciser_front_end)
eb_place(exerciser/main.cpp exerciser)
# The benchmarks, one program per file; the fuzz targets as fuzz/CMakeLists.txt lists them, built
# or not.
file(GLOB bench_sources RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/bench/*_bench.cpp)
foreach(source IN LISTS bench_sources)
  get_filename_component(name ${source} NAME_WE)
  eb_place(${source} ${name})
endforeach()
eb_place(bench/web_request_median.cpp web_request_median)
get_property(fuzz_links GLOBAL PROPERTY EB_FUZZ_LINKS)
eb_place(fuzz ${fuzz_links})

# Nothing the app is built from may reach a testing library.
set(eb_testing_in_product "")
foreach(product IN LISTS src_folders ITEMS encounter-builder encounter-builder-web)
  set(target ${product})
  if(TARGET eb_${product})
    set(target eb_${product})
  endif()
  if(NOT TARGET ${target})
    continue()
  endif()
  eb_reach(seen ${target})
  list(FILTER seen INCLUDE REGEX "^eb_(.+_)?testing$")
  if(seen)
    list(APPEND eb_testing_in_product "${target} links ${seen}, which only tests and tools may")
  endif()
endforeach()

set(eb_layer_rules "${PROJECT_BINARY_DIR}/layer_rules.cmake")
file(WRITE ${eb_layer_rules}
     "# Written by cmake/layering.cmake from the library graph.\n"
     "set(EB_LIBRARY_PREFIXES \"${eb_library_prefixes}\")\n"
     "set(EB_PLACES \"${eb_places}\")\n"
     "set(EB_TESTING_IN_PRODUCT \"${eb_testing_in_product}\")\n"
     "${eb_place_rules}")

add_test(NAME layering COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DRULES=${eb_layer_rules} -P
                               ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
