<h2>Coach: Editor</h2>
<p>The "Editor" tab, open to the commissioner, changes everything about the staff member: the "Basic Information" (names, date and city of birth, nationality, height and weight, years of experience and "Preferred Occupation"), the ratings of every kind, his club and job ("Select Job: ") and the "Salary Data" of his contract.</p>
<p>Type the values into the fields and choose from the lists; "Apply" stores them. The city of birth is found by typing a part of its name and pressing Enter.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
