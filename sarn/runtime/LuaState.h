#pragma once

// The Lua 5.1 interface and the LuaBitOp library, for the framework's scripting classes.
extern "C" {
#include <lauxlib.h>
#include <lua-bitop.h>
#include <lua.h>
#include <lualib.h>
}
