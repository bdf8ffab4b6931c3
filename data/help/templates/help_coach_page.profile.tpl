<h2>Coach: Profile</h2>
<p>The "Coach Profile &amp; Ratings" tab: the staff member's "Personal Details" (name, nickname, age, date of birth, nationality, height and weight), his team and "Normal Occupation", and his contract: the salary, the duration left and any extension signed.</p>
<p>His ratings follow by kind: the "Managing Ratings" of a manager or bench coach, the "Coaching Ratings" ("Teach Hitting", "Teach Pitching", "Teach Fielding", and how he handles veterans, rookies and players in general), the "Scouting Ratings" ("Scout Major Leagues", "Scout Minor Leagues", "Scout Amateurs", international scouting) and the "Trainer Ratings" (healing arms, legs, backs and other injuries, and fatigue recovery). They are shown on the rating scale of the preferences.</p>
<p>The "Action" menu offers what your manager may do with him: hire him or offer him a contract, fire him, or put him on your "Shortlist" (and "Unshortlist" him again). "View former Player Profile" opens his player page when he played himself.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
