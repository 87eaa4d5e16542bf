// The program each layer's library is linked into, whole and with only the
// layers below it, to prove that it needs nothing from above (CMakeLists.txt,
// "layer checks").
int main() { return 0; }
