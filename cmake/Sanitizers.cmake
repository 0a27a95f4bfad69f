# The test command builds a second tree with SLOT_SANITIZE=ON and runs the whole
# suite in it; both trees must pass.
if(SLOT_SANITIZE)
  set(_slot_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_slot_san})
  add_link_options(${_slot_san})
endif()
