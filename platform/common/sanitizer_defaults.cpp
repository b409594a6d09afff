// Font and type caches of the system libraries live until the process ends; they are not the
// game's leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:librsvg\nleak:libharfbuzz\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
