#pragma once
#include <string>

namespace plat {

// A name reduced for lenient matching: lower case, without "-", "_" and spaces
// ("In-Out_Quad" -> "inoutquad").
std::string foldName(const std::string& name);

}  // namespace plat
