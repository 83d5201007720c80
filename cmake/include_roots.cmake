# Every include is spelled from the source root and starts with its layer: "domain/...",
# "state/...", "app/...", and "tests/..." for the test helpers. A target sees only the layers it
# links: each layer's include root is a folder of the build tree that holds one link, named after
# the layer, to that layer's sources. So a domain file that includes "app/..." fails to build.
function(trainer_include_root target layer folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${layer})
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${root}/${layer})
  file(CREATE_LINK ${folder} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
