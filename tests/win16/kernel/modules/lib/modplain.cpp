// MODPLAIN: a shared object that publishes no module definition, so that LoadLibrary refuses it.
extern "C" int ModPlainAnswer()
{
    return 1;
}
