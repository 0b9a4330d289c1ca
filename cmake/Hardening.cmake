# The Linux programs are built hardened, as Debian builds its own packages: stack
# protector, fortified C library calls, read-only relocations resolved at start-up. The
# cross build for Windows and the fuzzers (which bring their own instrumentation) are left
# as they are.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT VEXAR_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong)
  # The fortified calls need the optimiser: a Debug build (-O0) would only warn about them.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
