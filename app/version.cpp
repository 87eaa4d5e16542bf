// The program's version, as the build declares it.
namespace velmora {
const char* Version() { return VELMORA_VERSION; }
}  // namespace velmora
