# Sourced by run.sh and test.sh: the settings of the optimized build folder build/, the same in
# both scripts so that neither rebuilds what the other built. Line tables are all a crash's stack
# needs (full debug information doubles the link and adds a fifth to the build), and mold, where
# it is installed, links in a fraction of the time.
optimized_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
linker_options=()
if command -v mold >/dev/null 2>&1; then
    linker_options=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=mold
                    -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=mold)
fi
