// Debian's tinygltf (libtinygltf-dev), seen the same way everywhere: without its own picture
// decoder and writer, which the engine leaves out (pictures go through ImageFile). Include this,
// never <tiny_gltf.h> itself; engine/render/Model.cpp compiles the implementation once.
#pragma once

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>
