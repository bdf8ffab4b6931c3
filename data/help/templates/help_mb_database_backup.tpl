<h2>Mb database backup</h2>
<p>This message appears about: database backup. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
