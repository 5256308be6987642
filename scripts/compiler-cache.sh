# Sourced by the build scripts: a second build of the same sources (another
# checkout, the sanitized build's unchanged files, CI after a session) comes
# from ccache, keyed on paths below the checkout so that any checkout shares it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
