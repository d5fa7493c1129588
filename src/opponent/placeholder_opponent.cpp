// Placeholder until this library has its first source.
namespace { [[maybe_unused]] int placeholder_opponent; }
