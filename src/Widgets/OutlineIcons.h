#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

// The client's outline icons, drawn as strokes on a 24-unit grid and scaled into the box they are
// given, so one shape serves every size and colour.
enum class OutlineIcon {
    // Frame and menus
    Bell,
    Person,
    House,
    Home,
    NotePlus,
    NotePen,
    Document,
    PdfDocument,
    Analytics,
    Computer,
    List,
    Help,
    SignIn,
    Logout,
    Delete,
    Menu,
    ArrowUp,
    ArrowDown,
    BackArrow,
    // Form fields
    Eye,
    EyeOff,
    Mail,
    Lock,
    Asterisk,
    CheckCircle,
    // Documents, posts, notices and contacts
    Search,
    Close,
    ChevronRight,
    Calendar,
    Category,
    Place,
    Phone,
    // The bell drawn solid, for rows that list notices
    BellFilled,
    // Lines of a marked sheet with a tick beside the last ones, for graded results
    Grading,
};

void paintOutlineIcon(QPainter& painter, OutlineIcon icon, const QRectF& box, const QColor& color);

// The icon, `size` logical pixels square at most, painted at each size and device pixel ratio it
// is shown at.
QIcon outlineIcon(OutlineIcon icon, const QColor& color, int size = 24);
