// Placeholder translation unit so the game library exists before its first class.
namespace trukko {
const char* gameName() {
  return "Trukko";
}
}  // namespace trukko
