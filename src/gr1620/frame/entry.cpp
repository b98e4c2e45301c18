// The library's entry and exit, and the registration of its window classes for an instance.
//
// The class "TAVGR1620" is not global: it is registered for the library's own instance when the
// library loads, and an application that creates grids under its own instance registers it for
// that instance with TB_INITTABLE first. Nothing is ever unregistered.
#include "gr1620.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/edit_class.h"

#include "win16/user.h"

namespace {

constexpr UINT kTableClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS; // 0x080B

// 1 when "TAVGR1620" is registered for the instance afterwards. An instance that has the class
// already gets neither class again.
BOOL RegisterGridClasses(HINSTANCE instance)
{
    WNDCLASS wc{};
    if (GetClassInfo(instance, gr1620::kTableClassName, &wc))
        return TRUE;
    wc.style = kTableClassStyle;
    wc.lpfnWndProc = MAINTABLEPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = gr1620::core::kTableWindowExtra;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // No background brush: the table paints its whole client area itself.
    wc.lpszClassName = gr1620::kTableClassName;
    // Neither registration's result is examined: the lookup below decides, and a table class
    // without the edit class still makes grids (without in-cell editing).
    RegisterClass(&wc);
    gr1620::edit::RegisterEditClass(instance);
    return GetClassInfo(instance, gr1620::kTableClassName, &wc) ? TRUE : FALSE;
}

} // namespace

int16_t LibMain(HINSTANCE hInstance, WORD, WORD, LPSTR)
{
    if (!gr1620::core::AttachLibraryData(hInstance))
        return 0;
    // The library stays loaded whatever the registration answers.
    RegisterGridClasses(hInstance);
    return 1;
}

int16_t WEP(int16_t)
{
    return 1;
}

BOOL TB_INITTABLE(HINSTANCE hInstance)
{
    return RegisterGridClasses(hInstance);
}
