#pragma once
// The OpenGL ES 3 functions. Only the window and the renderer include this.
#include <GLES3/gl3.h>
