#pragma once

#include <QWidget>

class Navigator;

// The application root: the one window, titled "Zentrova Student", holding the navigation stack.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);

    Navigator& navigator() { return *m_navigator; }

private:
    Navigator* m_navigator;
};
