/*
 * Serves a window's accessible tree to assistive technology as a COM object.
 * AnswerAccessibleObject wraps the window in a WindowAccessible and hands it over through
 * LresultFromObject. A query about an element then reads a fresh tree with ReadAccessibleTree,
 * which sends WM_ACCESSIBLE_TREE to the window, finds the element in that local tree and converts
 * it to a BSTR, a VARIANT or screen coordinates. No tree survives a call, so an id can name a
 * different element in the next one if the window's children changed. In the other direction,
 * AnnounceAccessibleChanges compares a fresh tree with the caller's snapshot and raises an event
 * for each change.
 */
#include <new>

#include "shell/accessible.h"

// {618736E0-3C3D-11CF-810C-00AA00389B71}
const IID kAccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

namespace {

// UTF-8 as the platform's UTF-16 (invalid sequences become U+FFFD), and back.
std::wstring WideFromUtf8(const std::string& text) {
  if (text.empty()) return std::wstring();
  // The first call only measures. As the size is passed explicitly, no terminator is counted, and
  // the string gets exactly the units it needs: the two bytes C3 A9 give a length of 1.
  int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  }
  return wide;
}

std::string Utf8FromWide(const wchar_t* text) {
  if (!text || !*text) return std::string();
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // With -1 as input length the count includes the terminator: "AB" gives 3. A result of 1 or less
  // therefore means no text or a failed conversion.
  if (length <= 1) return std::string();
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], length, nullptr, nullptr);
  // Drops the terminator that the conversion wrote into the string, so that size() counts text
  // only.
  utf8.resize(static_cast<size_t>(length) - 1);
  return utf8;
}

// The model's numbers are the platform's.
static_assert(kAccessibleClient == ROLE_SYSTEM_CLIENT &&
              kAccessibleGraphic == ROLE_SYSTEM_GRAPHIC &&
              kAccessibleStatusBar == ROLE_SYSTEM_STATUSBAR &&
              kAccessibleTable == ROLE_SYSTEM_TABLE && kAccessibleRow == ROLE_SYSTEM_ROW &&
              kAccessibleCell == ROLE_SYSTEM_CELL &&
              kAccessibleStaticText == ROLE_SYSTEM_STATICTEXT &&
              kAccessibleText == ROLE_SYSTEM_TEXT &&
              kAccessiblePushButton == ROLE_SYSTEM_PUSHBUTTON &&
              kAccessibleRadioButton == ROLE_SYSTEM_RADIOBUTTON &&
              kAccessibleGrouping == ROLE_SYSTEM_GROUPING);
static_assert(kAccessibleUnavailable == STATE_SYSTEM_UNAVAILABLE &&
              kAccessibleSelected == STATE_SYSTEM_SELECTED &&
              kAccessibleFocused == STATE_SYSTEM_FOCUSED &&
              kAccessibleChecked == STATE_SYSTEM_CHECKED &&
              kAccessibleReadOnly == STATE_SYSTEM_READONLY &&
              kAccessibleInvisible == STATE_SYSTEM_INVISIBLE &&
              kAccessibleFocusable == STATE_SYSTEM_FOCUSABLE &&
              kAccessibleSelectable == STATE_SYSTEM_SELECTABLE);
// Only the two ends are checked. The directions between them must stay in the platform's order
// (up, down, left, right, next, previous, first child, last child), or accNavigate would go the
// wrong way.
static_assert(NAVDIR_UP == 1 && NAVDIR_LASTCHILD == 8 && kNavigateUp == 0 &&
                  kNavigateLastChild == 7,
              "directions map by subtracting one");

// Null stands for no text, which Text answers with S_FALSE. Otherwise the string belongs to
// whoever receives it and is freed with SysFreeString.
BSTR NewText(const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  std::wstring wide = WideFromUtf8(utf8);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

void SetChildId(VARIANT* variant, int32_t id) {
  VariantInit(variant);
  variant->vt = VT_I4;
  variant->lVal = id;
}

// The child id a variant names; false when it names none (only VT_I4 ids are taken).
bool ChildIdOf(const VARIANT& variant, int32_t* id) {
  if (variant.vt != VT_I4) return false;
  *id = variant.lVal;
  return true;
}

// Lives by its reference count and deletes itself in Release, so it must be created with new. It
// may outlive its window, which is why Read checks the handle again on each query.
class WindowAccessible final : public IAccessible {
 public:
  explicit WindowAccessible(HWND window) : window_(window) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and so from IUnknown, which lets one pointer serve all
    // three. COM also requires the same IUnknown pointer every time, as clients compare it to tell
    // objects apart.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, kAccessibleInterface)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&refs_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because refs_ is gone once the object has deleted itself.
    LONG left = InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: not offered beyond the count.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
    // The parent of the client object is the platform's own object for the whole window. The
    // reference obtained here passes to the caller.
    HRESULT got = AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW),
                                             IID_IDispatch, reinterpret_cast<void**>(parent));
    return SUCCEEDED(got) && *parent ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    AccessibleTree tree;
    HRESULT read = Read(tree);
    if (FAILED(read)) return read;
    *count = static_cast<LONG>(tree.children.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    AccessibleTree tree;
    const AccessibleElement* element = nullptr;
    // The lookup runs although its element is not used, so that an unknown id or a destroyed
    // window gives an error. S_FALSE is left for a valid id, which the client then keeps using
    // with this object.
    HRESULT found = Find(child, tree, &element);
    if (FAILED(found)) return found;
    return S_FALSE;  // every child is a simple element
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, name, &AccessibleElement::name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Text(child, value, &AccessibleElement::value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return Nothing(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Number(child, role, [](const AccessibleTree&, const AccessibleElement& element) {
      return static_cast<int32_t>(element.role);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Number(
        child, state, [this](const AccessibleTree& tree, const AccessibleElement& element) {
          uint32_t flags = element.state;
          // Comparing addresses works because Find returns a pointer into the very tree that
          // Number passes here. The client object's focus and visibility are taken from the window
          // at this moment, a child's focus from the tree.
          if (&element == &tree.self) {
            flags |= kAccessibleFocusable;
            // GetFocus sees only the calling thread's message queue, so this holds only when the
            // call runs on the window's own thread.
            if (GetFocus() == window_) flags |= kAccessibleFocused;
            if (!IsWindowVisible(window_)) flags |= kAccessibleInvisible;
          } else if (tree.focus > 0 && &element == AccessibleElementOf(tree, tree.focus)) {
            flags |= kAccessibleFocused;
          }
          return static_cast<int32_t>(flags);
        });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
    return Nothing(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
    return Nothing(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    AccessibleTree tree;
    HRESULT read = Read(tree);
    if (FAILED(read)) return read;
    // A focused child wins over the window itself. A focus id without a child, such as 5 in a tree
    // of three, fails the lookup and falls through to the test of the window.
    if (tree.focus > 0 && AccessibleElementOf(tree, tree.focus)) {
      SetChildId(focus, tree.focus);
    } else if (GetFocus() == window_) {
      SetChildId(focus, CHILDID_SELF);
    } else {
      return S_FALSE;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
    return Nothing(child, text);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    AccessibleTree tree;
    const AccessibleElement* element = nullptr;
    HRESULT found = Find(child, tree, &element);
    if (FAILED(found)) return found;
    const AccessibleRect& rect = element->location;
    // The tree holds client pixels, while the caller expects screen pixels. Only the corner needs
    // converting: with the client area at x = 100, a child from 10 to 50 gives left 110 and width
    // 40.
    POINT corner = {rect.left, rect.top};
    ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = rect.right > rect.left ? rect.right - rect.left : 0;
    *height = rect.bottom > rect.top ? rect.bottom - rect.top : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    VariantInit(end);
    int32_t from = 0;
    // The range is checked before the direction is reduced by one and cast, so the cast can only
    // yield a declared direction.
    if (!ChildIdOf(start, &from) || direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) {
      return E_INVALIDARG;
    }
    AccessibleTree tree;
    HRESULT read = Read(tree);
    if (FAILED(read)) return read;
    // AccessibleNavigate returns 0 both for a bad start id and for no neighbour. Checking the id
    // here keeps the two apart: E_INVALIDARG for the first, S_FALSE for the second.
    if (!AccessibleElementOf(tree, from)) return E_INVALIDARG;
    int32_t to = AccessibleNavigate(tree, from, static_cast<AccessibleDirection>(direction - 1));
    if (to == 0) return S_FALSE;
    SetChildId(end, to);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    VariantInit(hit);
    AccessibleTree tree;
    HRESULT read = Read(tree);
    if (FAILED(read)) return read;
    POINT point = {x, y};
    ScreenToClient(window_, &point);
    int32_t id = AccessibleHitTest(tree, point.x, point.y);
    // Id 0 is a real hit, the client object itself, so only a negative id means the point lies
    // outside.
    if (id < 0) return S_FALSE;
    SetChildId(hit, id);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Tells a destroyed window (RPC_E_DISCONNECTED) from a live one that fills no tree (E_FAIL). The
  // accessors that need elements go through here, directly or by way of Find.
  HRESULT Read(AccessibleTree& tree) const {
    if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
    return ReadAccessibleTree(window_, tree) ? S_OK : E_FAIL;
  }
  // The element found points into tree, so the caller owns the tree and must keep it alive and
  // unchanged while it uses the element.
  HRESULT Find(const VARIANT& child, AccessibleTree& tree,
               const AccessibleElement** element) const {
    int32_t id = 0;
    if (!ChildIdOf(child, &id)) return E_INVALIDARG;
    HRESULT read = Read(tree);
    if (FAILED(read)) return read;
    *element = AccessibleElementOf(tree, id);
    return *element ? S_OK : E_INVALIDARG;
  }
  // The pointer to member selects the name or the value, so both getters share the same checks.
  // The output is cleared before the lookup and stays null on failure.
  HRESULT Text(const VARIANT& child, BSTR* text, std::string AccessibleElement::*member) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    AccessibleTree tree;
    const AccessibleElement* element = nullptr;
    HRESULT found = Find(child, tree, &element);
    if (FAILED(found)) return found;
    *text = NewText(element->*member);
    return *text ? S_OK : S_FALSE;
  }
  // A number of the element (role or state) as a VT_I4 variant.
  template <typename Of>
  HRESULT Number(const VARIANT& child, VARIANT* number, Of of) const {
    if (!number) return E_POINTER;
    VariantInit(number);
    AccessibleTree tree;
    const AccessibleElement* element = nullptr;
    HRESULT found = Find(child, tree, &element);
    if (FAILED(found)) return found;
    // SetChildId is used here just to fill a VT_I4 variant; the number is a role or state, not an
    // id.
    SetChildId(number, of(tree, *element));
    return S_OK;
  }
  // Answers for properties the tree does not hold. The child is still looked up, so that a wrong
  // id gives an error and not S_FALSE.
  HRESULT Nothing(const VARIANT& child, BSTR* text) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    AccessibleTree tree;
    const AccessibleElement* element = nullptr;
    HRESULT found = Find(child, tree, &element);
    return FAILED(found) ? found : S_FALSE;
  }

  // Starts at 1 for the creator, who must call Release once even after passing the object on.
  LONG refs_ = 1;
  HWND window_;
};

}  // namespace

bool ReadAccessibleTree(HWND window, AccessibleTree& tree) {
  if (!IsWindow(window)) return false;
  // Clears whatever an earlier read left: the window's handler appends children, so old ones would
  // otherwise stay in front and shift the ids. Focus starts at 0, none.
  tree = AccessibleTree{};
  tree.self.role = kAccessibleClient;
  // Holds 255 characters and the terminator; a longer caption is cut.
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  tree.self.name = Utf8FromWide(caption);
  RECT client = {};
  GetClientRect(window, &client);
  tree.self.location = {client.left, client.top, client.right, client.bottom};
  // SendMessageW returns only after the window has handled the message, so the pointer to the
  // caller's tree stays valid for the handler. Default processing returns 0, which reads as no
  // tree.
  return SendMessageW(window, WM_ACCESSIBLE_TREE, 0, reinterpret_cast<LPARAM>(&tree)) == 1;
}

IAccessible* CreateWindowAccessible(HWND window) {
  return new (std::nothrow) WindowAccessible(window);
}

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam) {
  // Object ids are negative 32-bit numbers, and in a 64-bit process lParam may arrive with or
  // without sign extension. Comparing the low 32 bits matches both forms.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
    return DefWindowProcA(window, WM_GETOBJECT, wParam, lParam);
  }
  IAccessible* object = CreateWindowAccessible(window);
  if (!object) return 0;
  LRESULT answer = LresultFromObject(kAccessibleInterface, wParam, object);
  // LresultFromObject holds its own reference for the client, so the creator's is given back here.
  // Without this, each request would leave an object behind.
  object->Release();
  return answer;
}

void RaiseAccessibleEvent(HWND window, DWORD event, int32_t id) {
  NotifyWinEvent(event, window, OBJID_CLIENT, id);
}

// If the tree cannot be read, the snapshot stays as it was and the changes are told after the next
// successful read. Otherwise it is already up to date before the first event goes out.
void AnnounceAccessibleChanges(HWND window, AccessibleSnapshot& snapshot) {
  AccessibleTree tree;
  if (!ReadAccessibleTree(window, tree)) return;
  for (const AccessibleChange& change : TakeAccessibleChanges(tree, snapshot)) {
    RaiseAccessibleEvent(window, change.name ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_VALUECHANGE,
                         change.id);
  }
}
