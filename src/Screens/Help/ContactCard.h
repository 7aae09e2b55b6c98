#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;

// The service's contact data as the help and support pages show them: the postal address, the
// e-mail address and the telephone number, three links under "Follow us" and a telephone and a
// chat link under "For any inquiry". Every address it opens is a build setting.
class ContactCard : public QWidget {
    Q_OBJECT
public:
    explicit ContactCard(QWidget* parent = nullptr);

    QWidget* addressRow() const { return m_addressRow; }
    QAbstractButton* emailRow() const { return m_emailRow; }
    QAbstractButton* phoneRow() const { return m_phoneRow; }
    // The three "Follow us" links, left to right.
    QList<QAbstractButton*> followLinks() const { return m_follow; }
    // The telephone badge and the chat picture under "For any inquiry".
    QList<QAbstractButton*> inquiryLinks() const { return m_inquiry; }

    // The e-mail address as shown: the address of the e-mail link.
    static QString supportEmail();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_addressRow;
    QAbstractButton* m_emailRow;
    QAbstractButton* m_phoneRow;
    QList<QAbstractButton*> m_follow;
    QList<QAbstractButton*> m_inquiry;
};
