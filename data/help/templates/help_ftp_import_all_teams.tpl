<h2>Ftp import all teams</h2>
<p>This message appears about: ftp import all teams. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
