#pragma once

// Ends the signed-in student's stay on this machine, as Log Out and a deleted account do: starts
// emptying the saved session (the whole preference store, drill results and protected entries
// included) and has every state object made so far drop what it holds of that student, so that
// the next student who signs in here never sees it. The session values in memory and the
// navigation state keep their values; the next sign-in overwrites the former.
void forgetSignedInStudent();

// How many students this run has forgotten. A reply that finds another count than when its
// request went out belongs to a student who has gone, and must touch nobody.
int forgottenStudents();
